CQelTSTrigger
{
    tid = "520";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSColObject
            {
                objidx = "5; 3;";
            }
        }
    }
}
