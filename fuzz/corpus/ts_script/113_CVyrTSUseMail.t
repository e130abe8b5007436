CQelTSTrigger
{
    tid = "113";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSUseMail
            {
            }
        }
    }
}
