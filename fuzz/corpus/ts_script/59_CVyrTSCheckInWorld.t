CQelTSTrigger
{
    tid = "59";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckInWorld
            {
                widx = "-1";
            }
        }
    }
}
