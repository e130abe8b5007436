CQelTSTrigger
{
    tid = "69";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckProgQuest
            {
                not = "0";
                qid = "65535";
            }
        }
    }
}
