CQelTSTrigger
{
    tid = "5";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActDir
            {
                idx = "-1";
                rng = "10.000000";
                taid = "255";
                type = "255";
            }
        }
    }
}
