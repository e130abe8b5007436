CQelTSTrigger
{
    tid = "103";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSQuest
            {
            }
        }
    }
}
