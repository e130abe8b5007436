CQelTSTrigger
{
    tid = "100";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSLevelCheck
            {
            }
        }
    }
}
