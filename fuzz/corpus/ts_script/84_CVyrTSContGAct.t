CQelTSTrigger
{
    tid = "84";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContGAct
        {
            cid = "1";
            elnk = "255";
            nextlnk = "255";
        }
    }
}
