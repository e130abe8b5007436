CQelTSTrigger
{
    tid = "14";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActHint
            {
                idx = "-1";
                taid = "255";
                type = "0";
            }
        }
    }
}
