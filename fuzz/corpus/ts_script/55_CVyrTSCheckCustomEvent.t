CQelTSTrigger
{
    tid = "55";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckCustomEvent
            {
                qid = "65535";
            }
        }
    }
}
