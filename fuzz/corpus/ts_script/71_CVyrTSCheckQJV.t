CQelTSTrigger
{
    tid = "71";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckQJV
            {
                op = "-1";
                qjvid = "-1";
                var = "-1";
            }
        }
    }
}
