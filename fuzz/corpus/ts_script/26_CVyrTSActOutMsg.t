CQelTSTrigger
{
    tid = "26";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActOutMsg
            {
                idx = "-1";
                taid = "255";
            }
        }
    }
}
