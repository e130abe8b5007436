CQelTSTrigger
{
    tid = "32";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActRegQInfo
            {
                area = "-1";
                cont = "-1";
                goal = "-1";
                grade = "-1";
                gtype = "-1";
                m0pat = "-1";
                m1pat = "-1";
                m2pat = "-1";
                m3pat = "-1";
                m4pat = "-1";
                rwd = "255";
                scitem = "-1";
                sort = "-1";
                stype = "0";
                taid = "255";
                title = "-1";
            }
        }
    }
}
