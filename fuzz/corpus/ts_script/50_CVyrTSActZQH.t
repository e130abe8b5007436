CQelTSTrigger
{
    tid = "50";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActZQH
            {
                idx = "-1";
                taid = "255";
                type = "0";
            }
        }
    }
}
