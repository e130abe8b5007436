CQelTSTrigger
{
    tid = "98";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSItemUpgrade
            {
            }
        }
    }
}
