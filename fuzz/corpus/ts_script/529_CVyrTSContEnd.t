CQelTSTrigger
{
    tid = "529";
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
            nextlnk = "3";
            type = "2";
        }
    }
}
