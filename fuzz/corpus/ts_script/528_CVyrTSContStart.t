CQelTSTrigger
{
    tid = "528";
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
            stdiag = "-5";
        }
    }
}
