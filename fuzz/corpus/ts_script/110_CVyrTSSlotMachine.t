CQelTSTrigger
{
    tid = "110";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSSlotMachine
            {
                st = "0";
            }
        }
    }
}
