CQelTSTrigger
{
    tid = "500";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActETimerS
            {
                taid = "256";
                time = "-1";
            }
        }
    }
}
