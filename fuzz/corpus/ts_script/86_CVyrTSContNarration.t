CQelTSTrigger
{
    tid = "86";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContNarration
        {
            cid = "1";
            cancellnk = "255";
            dg = "-1";
            dt = "0";
            gt = "0";
            lilnk = "255";
            mlt = "-1";
            oi = "-1";
            oklnk = "255";
            os = "0";
            ot = "0";
            pt = "0";
        }
    }
}
