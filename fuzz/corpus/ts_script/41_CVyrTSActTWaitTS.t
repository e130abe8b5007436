CQelTSTrigger
{
    tid = "41";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActTWaitTS
            {
                taid = "255";
                time = "-1";
            }
        }
    }
}
