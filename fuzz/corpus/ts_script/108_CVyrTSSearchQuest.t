CQelTSTrigger
{
    tid = "108";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSSearchQuest
            {
            }
        }
    }
}
