CQelTSTrigger
{
    tid = "10";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActETimerE
            {
                taeid = "255";
                taid = "255";
                tceid = "255";
            }
        }
    }
}
