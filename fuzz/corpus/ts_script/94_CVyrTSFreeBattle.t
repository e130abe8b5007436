CQelTSTrigger
{
    tid = "94";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSFreeBattle
            {
            }
        }
    }
}
