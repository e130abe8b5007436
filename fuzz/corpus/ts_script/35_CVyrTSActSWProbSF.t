CQelTSTrigger
{
    tid = "35";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActSWProbSF
            {
                fbi = "-1";
                prob = "0.000000";
                sbi = "-1";
                taid = "255";
            }
        }
    }
}
