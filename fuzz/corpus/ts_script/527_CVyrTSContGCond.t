CQelTSTrigger
{
    tid = "527";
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
            yeslnk = "300";
            rm = "2";
        }
    }
}
