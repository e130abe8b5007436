CQelTSTrigger
{
    tid = "504";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActTelecast
            {
                msgtype = "300";
            }
        }
    }
}
