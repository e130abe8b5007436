CQelTSTrigger
{
    tid = "81";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSColObject
            {
                objidx = ;
                widx = "-1";
            }
        }
    }
}
