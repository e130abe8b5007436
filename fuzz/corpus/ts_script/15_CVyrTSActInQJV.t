CQelTSTrigger
{
    tid = "15";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActInQJV
            {
                qjvid = "-1";
                taid = "255";
                val = "-1";
            }
        }
    }
}
