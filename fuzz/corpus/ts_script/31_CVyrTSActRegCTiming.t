CQelTSTrigger
{
    tid = "31";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActRegCTiming
            {
                etype = "0";
                flags = "0";
                ntidx = "-1";
                rtype = "1";
                taid = "255";
            }
        }
    }
}
