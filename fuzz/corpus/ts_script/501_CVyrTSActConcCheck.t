CQelTSTrigger
{
    tid = "501";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActConcCheck
            {
                etsid = "70000";
            }
        }
    }
}
