CQelTSTrigger
{
    tid = "99";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSItemUse
            {
                idx = "-1";
                tidx = "-1";
                ttype = "3";
            }
        }
    }
}
