CQelTSTrigger
{
    tid = "87";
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
            area = "-1";
            cancellnk = "255";
            cont = "-1";
            ds = "1";
            goal = "-1";
            grade = "-1";
            gtype = "-1";
            oklnk = "255";
            rwd = "255";
            sort = "-1";
            title = "-1";
        }
    }
}
