CQelTSTrigger
{
    tid = "507";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActRegQInfo
            {
                stype = "5";
                rwd = "300";
                m1widx = "3";
                m1fx = "1.25";
            }
        }
    }
}
