CQelTSTrigger
{
    tid = "533";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContProposal
        {
            cid = "1";
            ds = "0";
        }
    }
}
