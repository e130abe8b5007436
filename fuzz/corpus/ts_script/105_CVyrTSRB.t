CQelTSTrigger
{
    tid = "105";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSRB
            {
                cond = "0";
                idx = "-1";
            }
        }
    }
}
