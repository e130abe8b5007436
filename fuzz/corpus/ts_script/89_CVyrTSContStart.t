CQelTSTrigger
{
    tid = "89";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContStart
        {
            cid = "1";
            nolnk = "255";
            rm = "0";
            stdiag = "-1";
            yeslnk = "255";
        }
    }
}
