CQelTSTrigger
{
    tid = "85";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContGCond
        {
            cid = "1";
            nolnk = "255";
            rm = "0";
            yeslnk = "255";
        }
    }
}
