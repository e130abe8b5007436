CQelTSTrigger
{
    tid = "58";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckInNPC
            {
                idx = "-1";
                rad = "15";
            }
        }
    }
}
