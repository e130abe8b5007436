CQelTSTrigger
{
    tid = "27";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActPCConv
            {
                taid = "255";
                tblidx = "-1";
            }
        }
    }
}
