CQelTSTrigger
{
    tid = "510";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActItem
            {
                iidx1 = "5";
                stype2 = "3";
            }
        }
    }
}
