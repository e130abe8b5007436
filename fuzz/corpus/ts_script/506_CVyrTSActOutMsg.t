CQelTSTrigger
{
    tid = "506";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActOutMsg
            {
                taid = "7";
            }
        }
    }
}
