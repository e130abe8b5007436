CQelTSTrigger
{
    tid = "11";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActETimerS
            {
                sort = "0";
                taid = "255";
                tgid = "255";
                time = "-1";
            }
        }
    }
}
