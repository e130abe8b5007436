CQelTSTrigger
{
    tid = "531";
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
            nid3 = "7";
            ndesc3 = "70";
            nid1 = "4";
        }
    }
}
