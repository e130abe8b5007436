CQelTSTrigger
{
    tid = "83";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContEnd
        {
            cid = "1";
            type = "0";
        }
    }
}
