CQelTSTrigger
{
    tid = "8";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActDojo
            {
                idx = "-1";
                taid = "255";
                type = "0";
            }
        }
    }
}
