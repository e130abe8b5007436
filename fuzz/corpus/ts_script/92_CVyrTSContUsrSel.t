CQelTSTrigger
{
    tid = "92";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContUsrSel
        {
            cid = "1";
            cancellnk = "255";
            desc = "-1";
            idx = "-1";
            lilnk = "255";
            type = "-1";
            uspt = "-1";
            ust = "0";
        }
    }
}
