CQelTSTrigger
{
    tid = "107";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSScoutUse
            {
                idx = "-1";
                tidx = "-1";
                tt = "3";
            }
        }
    }
}
