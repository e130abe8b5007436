CQelTSTrigger
{
    tid = "508";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActRegCTiming
            {
                rtype = "1";
                flags = "31";
                3_minx = "2.5";
                etype = "0";
            }
        }
    }
}
