CQelTSTrigger
{
    tid = "72";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckReputation
            {
                maxrt = "0";
                minrt = "0";
            }
        }
    }
}
