CQelTSTrigger
{
    tid = "22";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActObjConv
            {
                conv = "-1";
                ctype = "0";
                idx = "-1";
                taid = "255";
                widx = "-1";
            }
        }
    }
}
