CQelTSTrigger
{
    tid = "40";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActTSState
            {
                state = "0";
                taid = "255";
                type = "0";
            }
        }
    }
}
