CQelTSTrigger
{
    tid = "38";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActSkyDgn
            {
                idx = "-1";
                taid = "255";
                type = "0";
            }
        }
    }
}
