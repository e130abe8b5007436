CQelTSTrigger
{
    tid = "519";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSClickObject
            {
                objidx = "5;3;5";
            }
        }
    }
}
