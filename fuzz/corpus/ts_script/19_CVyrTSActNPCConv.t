CQelTSTrigger
{
    tid = "19";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActNPCConv
            {
                conv = "-1";
                ctype = "0";
                idx = "-1";
                taid = "255";
            }
        }
    }
}
