CQelTSTrigger
{
    tid = "91";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContUnifiedNarration
        {
            cid = "1";
            cancellnk = "255";
            idx = "-1";
            lilnk = "255";
            oklnk = "255";
        }
    }
}
